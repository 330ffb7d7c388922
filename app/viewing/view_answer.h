// The answers of the view prompt, and their names in the settings file.
#pragma once

#include <QString>

#include <optional>

namespace velmora {

enum class ViewAnswer { as_html_code, in_browser, not_now };

inline QString view_answer_name(ViewAnswer answer)
{
    switch (answer) {
    case ViewAnswer::as_html_code: return "code";
    case ViewAnswer::in_browser: return "browser";
    case ViewAnswer::not_now: return "none";
    }
    return {};
}

inline std::optional<ViewAnswer> view_answer_named(const QString& name)
{
    for (const ViewAnswer answer : {ViewAnswer::as_html_code, ViewAnswer::in_browser, ViewAnswer::not_now})
        if (view_answer_name(answer) == name) return answer;
    return std::nullopt;
}

} // namespace velmora
