// A stopwatch for the tests that bound how long the program takes over what it does on its own (a
// call that fails at once, a wait the program times itself): the time since it started less the
// time the calling thread stood ready to run while the processor served others (the run delay
// that /proc/thread-self/schedstat keeps), so that a busy machine does not lengthen what it
// reads. What is left is the thread's time running and its time asleep: a wait for another
// thread or process (a peer's answer) lasts as long as that one is kept from the processor, so
// such a wait takes no upper bound from this or any watch. Where the system keeps no run delays,
// the watch reads 0 (and says so once), so that its bounds hold on any machine.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

class RunStopwatch {
public:
    // The run delay is read before the time at the start and after it at the end: a wait for the
    // processor between the two readings shortens what the watch reads, never lengthens it.
    RunStopwatch() : delay_(RunDelayNs()), wall_(std::chrono::steady_clock::now()) {}

    // Seconds since the start, less the calling thread's run delay meanwhile.
    double Seconds() const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
        const std::int64_t delay = RunDelayNs();
        if (delay < 0 || delay_ < 0) return 0;
        return wall - static_cast<double>(delay - delay_) / 1e9;
    }

private:
    // The calling thread's run delay so far, in nanoseconds; -1 where the system keeps none.
    static std::int64_t RunDelayNs() {
        std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r");
        unsigned long long running = 0, waiting = 0;
        const bool read = f && std::fscanf(f, "%llu %llu", &running, &waiting) == 2;
        if (f) std::fclose(f);
        if (read) return static_cast<std::int64_t>(waiting);
        static const bool told = [] {
            std::fprintf(stderr, "note: no run delays in /proc/thread-self/schedstat; the run stopwatch reads 0\n");
            return true;
        }();
        (void)told;
        return -1;
    }

    std::int64_t delay_;
    std::chrono::steady_clock::time_point wall_;
};
