/*
 * Holds one process-wide job runner in a function-local static; RunProgressJob calls it only once
 * set, and InstallProgressJobs replaces it.
 */
#include "platform/ProgressJob.h"

namespace {
std::function<void(const QString&, int, const QString&)>& Installed() {
    static std::function<void(const QString&, int, const QString&)> run;
    return run;
}
}  // namespace

void RunProgressJob(const QString& caption, int progressMax, const QString& job) {
    if (Installed()) Installed()(caption, progressMax, job);
}

void InstallProgressJobs(std::function<void(const QString& caption, int progressMax, const QString& job)> run) {
    Installed() = std::move(run);
}
