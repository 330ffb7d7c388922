// Work shared out among threads while what it prints keeps the order of the
// work: the text of each piece is held until the text of every earlier piece
// is printed, and printed then, so the output grows as the work goes on.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>

namespace velmora::cli {

// What one piece of work prints goes to text.
using PieceOfWork = std::function<void(std::size_t index, std::ostream& text)>;

// Does work(i, text) for every i below count, on up to `threads` threads at
// once, and prints to out what each piece wrote, in the order of i. With one
// thread the pieces are done in turn and write to out itself.
void work_in_order(std::size_t count, std::size_t threads, std::ostream& out, const PieceOfWork& work);

} // namespace velmora::cli
