/*
 * Runs file jobs on one worker thread, or at once in the caller when not threaded. Enqueue adds a
 * job to tasks_, WorkLoop runs its `work` and marks it finished, and Deliver later runs `done` on
 * the thread that calls it, oldest job first. mutex_ guards the queue and is released while `work`
 * or `done` runs.
 */
#include "runtime/FileWriter.h"

#include <exception>

namespace rt {

FileWriter::FileWriter(bool threaded) : threaded_(threaded && kThreaded) {
#if MYRMICA_FILE_WRITER_THREAD
    if (threaded_) thread_ = std::thread([this] { WorkLoop(); });
#endif
}

FileWriter::~FileWriter() {
#if MYRMICA_FILE_WRITER_THREAD
    if (!threaded_) return;
    {
        const std::lock_guard lock(mutex_);
        // The worker looks at this only when no unfinished job is left, so queued work still runs
        // before the join; no `done` is called here.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
#endif
}

// The caller holds mutex_; a null `file` asks about every job.
bool FileWriter::Pending(const std::filesystem::path* file) const {
    for (const auto& task : tasks_)
        if (!task->finished && (!file || task->file == *file)) return true;
    return false;
}

void FileWriter::Enqueue(const std::filesystem::path& file, std::function<void()> work, std::function<void()> done) {
    if (!threaded_) {
        work();
        done();
        return;
    }
    auto task = std::make_shared<Task>();
    task->file = file;
    task->work = std::move(work);
    task->done = std::move(done);
    {
        std::unique_lock lock(mutex_);
        // Two jobs for one file must not overlap, so the second is queued once the first has
        // finished.
        finished_.wait(lock, [&] { return !Pending(&file); });
    }
    Deliver(); // a game that never delivers keeps no more than one result a file
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void FileWriter::SetFinishedListener(std::function<void()> listener) {
    const std::lock_guard lock(mutex_);
    onFinished_ = std::move(listener);
}

void FileWriter::WorkLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<Task> next;
        for (const auto& task : tasks_)
            if (!task->finished) {
                next = task;
                break;
            }
        if (!next) {
            if (stopping_) return;
            wake_.wait(lock);
            continue;
        }
        lock.unlock();
        std::exception_ptr error;
        try {
            next->work();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        next->error = error;
        next->finished = true;
        finished_.notify_all();
        // Called on the worker's thread with mutex_ held, so a listener must not call back into a
        // method that takes the lock.
        if (onFinished_) onFinished_();
    }
}

void FileWriter::Wait(const std::filesystem::path& file) {
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return !Pending(&file); });
    }
    Deliver();
}

void FileWriter::Finish() {
    // A `done` may give another job.
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            finished_.wait(lock, [&] { return !Pending(nullptr); });
            // Within a `done`, Deliver returns at once, so going on would loop forever.
            if (tasks_.empty() || delivering_) return;
        }
        Deliver();
    }
}

void FileWriter::Deliver() {
    if (delivering_) return;
    delivering_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{delivering_};
    for (;;) {
        std::shared_ptr<Task> task;
        {
            const std::lock_guard lock(mutex_);
            if (tasks_.empty() || !tasks_.front()->finished) return;
            // Taken out before `done` runs: a job that throws is not delivered twice, and the rest
            // wait for the next call.
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // What failed on the writer's thread fails here, as it would have without the thread.
        if (task->error) std::rethrow_exception(task->error);
        task->done();
    }
}

} // namespace rt
