/*
 * Runs each piece of work on its own thread. Threads that have finished are joined at the next
 * Run, and the destructor waits for every thread still listed.
 */
#include "core/app/TWorkerThreads.h"

TWorkerThreads::~TWorkerThreads() {
    for (TWorker& worker : workers_)
        worker.thread.join();
}

void TWorkerThreads::JoinEnded() {
    std::erase_if(workers_, [](TWorker& worker) {
        if (!*worker.ended)
            return false;
        worker.thread.join(); // has returned already: does not wait
        return true;
    });
}

void TWorkerThreads::Run(std::function<void()> work) {
    JoinEnded();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([ended, work = std::move(work)] {
        work();
        *ended = true;
    });
    workers_.push_back({std::move(ended), std::move(thread)});
}
