// Cases of a parameterised test print as their names, so that test lists and
// results read "Cases/Tables.WriteTheExpectedRows/WorkedExample" and not the
// bytes of the case. Bring it into the namespace of the case structs with
// `using velmora::test::PrintTo;`.
#pragma once

#include <ostream>

namespace velmora::test {

template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

} // namespace velmora::test
