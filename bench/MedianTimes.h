#pragma once
// The console report of a benchmark run that also keeps each benchmark's median time (or its
// one time, without repetitions), for the ratios and targets printed after the run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class MedianTimesReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) {
                m_times[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    // In the benchmarks' own unit; 0 for one that did not run.
    double time(const std::string& name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> m_times;
};
