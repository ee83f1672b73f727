#include "server/rest/LineNotice.h"

#include "platform/core/Completion.h"
#include "platform/core/Lifetime.h"

namespace ServiceApi::LineNotice {

namespace {

struct Notice {
    Completion<> next;
};

} // namespace

Task<> Next() {
    co_await PerScene<Notice>().next.Wait();
}

void Answered() {
    // A waiter that resumes and waits again waits for the answer after this one.
    const Completion<> done = std::exchange(PerScene<Notice>().next, {});
    done.Resolve();
}

void Knock() {
    Answered();
}

} // namespace ServiceApi::LineNotice
