// The two styles a page is written in: classic, the markup of presentational
// attributes and font elements; and html5, a doctype, CSS instead of those
// attributes, and always UTF-8.
#pragma once

namespace velmora {

enum class PageStyle { classic, html5 };

} // namespace velmora
