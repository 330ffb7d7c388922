// Work shared out among threads while what it prints keeps the order of the
// work: the text of each piece is held until the text of every earlier piece
// is printed, and printed then, so the output grows as the work goes on.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>

namespace velmora::cli {

// What one piece of work prints goes to out and err, as the program's
// standard output and standard error.
using PieceOfWork = std::function<void(std::size_t index, std::ostream& out, std::ostream& err)>;

// Does work(i, ...) for every i below count, on up to `threads` threads at
// once, and prints to out and err what each piece wrote to each, in the
// order of i. With one thread the pieces are done in turn and write to out
// and err themselves.
void work_in_order(std::size_t count, std::size_t threads, std::ostream& out, std::ostream& err,
                   const PieceOfWork& work);

} // namespace velmora::cli
