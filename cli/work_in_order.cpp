#include "work_in_order.h"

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

// Prints the texts of finished pieces in the order of the pieces.
class InOrderPrinter {
public:
    InOrderPrinter(std::ostream& out, std::size_t count) : out_(out), texts_(count) {}

    // Keeps the text of a finished piece and prints every text now due.
    void finished(std::size_t index, std::string text)
    {
        const std::lock_guard lock(mutex_);
        texts_[index] = std::move(text);
        for (; next_ < texts_.size() && texts_[next_]; ++next_) out_ << *texts_[next_];
    }

private:
    std::mutex mutex_;
    std::ostream& out_;
    std::vector<std::optional<std::string>> texts_;
    std::size_t next_ = 0;  // the first piece not printed yet
};

} // namespace

void work_in_order(std::size_t count, std::size_t threads, std::ostream& out, const PieceOfWork& work)
{
    if (threads <= 1) {
        for (std::size_t index = 0; index < count; ++index) work(index, out);
        return;
    }

    InOrderPrinter printer(out, count);
    std::atomic<std::size_t> next{0};
    const auto work_through = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            std::ostringstream text;
            work(index, text);
            printer.finished(index, std::move(text).str());
        }
    };
    std::vector<std::jthread> helpers;
    for (std::size_t started = 1; started < threads; ++started) {
        try {
            helpers.emplace_back(work_through);
        } catch (const std::system_error&) {
            break;  // the threads there are do all the work
        }
    }
    work_through();
}

} // namespace velmora::cli
