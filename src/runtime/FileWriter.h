#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

// The one switch for the writer's thread: the browser build without threads writes at once.
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define MYRMICA_FILE_WRITER_THREAD 1
#else
#define MYRMICA_FILE_WRITER_THREAD 0
#endif

namespace rt {

// Writes the files of the data folder (the save, the settings) away from the game's thread:
// a write and its flushes to the disk take far longer than a frame on a slow phone. Each
// write is a job that runs on the writer's own thread, one after the other in the order they
// were given, and whose result comes back on the game's thread through its `done`, called by
// Deliver (every frame, every driver command). A job owns everything it works on; only `done`
// may touch the game.
// Whoever reads, deletes or writes a file again waits for the writes of it that are still
// under way (Wait), and so does a quit (Finish), so nothing is lost and nothing is read half
// written; a kill at any moment leaves what AtomicFile leaves.
// Without the thread (a browser without threads), and for a game with no writer at all (Run
// with none), a job runs at once and its `done` right after it.
class FileWriter {
public:
    static constexpr bool kThreaded = MYRMICA_FILE_WRITER_THREAD;

    explicit FileWriter(bool threaded = kThreaded);
    // Waits for every job; results not yet delivered are dropped.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Queues `job` (run on the writer's thread), whose result goes to `done` (run on this
    // thread). A job of a file that still has one under way waits for it first, so that the
    // jobs of one file never pile up, and the results that are in are delivered.
    template <class Job, class Done>
    void Submit(const std::filesystem::path& file, Job job, Done done) {
        using Result = decltype(job());
        auto result = std::make_shared<std::optional<Result>>();
        Enqueue(
            file, [job = std::move(job), result]() mutable { result->emplace(job()); },
            [done = std::move(done), result]() mutable { done(std::move(**result)); });
    }
    // Submit on `writer`, or at once without one.
    template <class Job, class Done>
    static void Run(FileWriter* writer, const std::filesystem::path& file, Job job, Done done) {
        if (writer) return writer->Submit(file, std::move(job), std::move(done));
        done(job());
    }

    // Until no job of `file` is under way; their results are delivered first.
    void Wait(const std::filesystem::path& file);
    // Until every job is done, and every result delivered.
    void Finish();
    // Calls `done` of every finished job, in the order of the jobs.
    void Deliver();

    bool threaded() const { return threaded_; }
    // Called on the writer's thread each time a job has finished, so that a game resting
    // until something happens knows that a result waits for Deliver. It must not block.
    void SetFinishedListener(std::function<void()> listener);

private:
    struct Task {
        std::filesystem::path file;
        std::function<void()> work;
        std::function<void()> done;
        std::exception_ptr error; // what the job threw
        bool finished = false;
    };
    void Enqueue(const std::filesystem::path& file, std::function<void()> work, std::function<void()> done);
    void WorkLoop();
    bool Pending(const std::filesystem::path* file) const; // with the lock held

    const bool threaded_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;     // the thread: a task came, or it is time to stop
    std::condition_variable finished_; // the game: a task is done
    // Every task from its submission until its result is delivered, oldest first; the thread
    // works on the first that is not finished.
    std::deque<std::shared_ptr<Task>> tasks_;
    bool stopping_ = false;
    bool delivering_ = false; // a `done` that submits or waits must not deliver again
    std::function<void()> onFinished_;
#if MYRMICA_FILE_WRITER_THREAD
    std::thread thread_;
#endif
};

} // namespace rt
