#include "run/work_in_order.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace velmora::cli {

namespace {

// What a piece wrote to each stream.
struct PieceText {
    std::string out;
    std::string err;
};

// Prints the texts of finished pieces in the order of the pieces.
class InOrderPrinter {
public:
    InOrderPrinter(std::ostream& out, std::ostream& err, std::size_t count) : out_(out), err_(err), texts_(count) {}

    // Keeps the text of a finished piece and prints every text now due.
    void finished(std::size_t index, PieceText text)
    {
        const std::lock_guard lock(mutex_);
        texts_[index] = std::move(text);
        for (; next_ < texts_.size() && texts_[next_]; ++next_) {
            out_ << texts_[next_]->out;
            err_ << texts_[next_]->err;
        }
    }

private:
    std::mutex mutex_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::optional<PieceText>> texts_;
    std::size_t next_ = 0; // the first piece not printed yet
};

} // namespace

void work_in_order(std::size_t count, std::size_t threads, std::ostream& out, std::ostream& err,
                   const PieceOfWork& work)
{
    if (threads <= 1) {
        for (std::size_t index = 0; index < count; ++index) work(index, out, err);
        return;
    }

    InOrderPrinter printer(out, err, count);
    std::atomic<std::size_t> next{0};
    const auto work_through = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            std::ostringstream out_text;
            std::ostringstream err_text;
            work(index, out_text, err_text);
            printer.finished(index, {std::move(out_text).str(), std::move(err_text).str()});
        }
    };
    std::vector<std::jthread> helpers;
    for (std::size_t started = 1; started < threads; ++started) {
        try {
            helpers.emplace_back(work_through);
        } catch (const std::system_error&) {
            break; // the threads there are do all the work
        }
    }
    work_through();
}

} // namespace velmora::cli
