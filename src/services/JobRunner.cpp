#include "services/JobRunner.h"

namespace szt {

bool JobRunner::Start(std::atomic<int>& doneFlag, std::function<void()> work) {
    if (running_.load()) return false;
    if (worker_.joinable()) worker_.join();
    running_.store(true);
    doneFlag.store(0);  // before the thread starts, so no waiting stage sees a stale 1
    worker_ = std::thread([this, &doneFlag, work = std::move(work)] {
        doneFlag.store(0);
        if (work) work();
        doneFlag.store(1);
        running_.store(false);
    });
    return true;
}

void JobRunner::Wait() {
    if (worker_.joinable()) worker_.join();
}

}  // namespace szt
