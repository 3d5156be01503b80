// A writer process for the fault and load tests: writes runs of steps through
// journal::Writer with the configuration of the environment and prints a line
// for every entry as its report comes:
//   stored RUN_ID NUMBER PLACE
//   failed RUN_ID NUMBER KIND | student reason
// Options: --runs N  --steps N  --prefix TEXT  --limit-file-size BYTES
//          --as-nobody (under root)  --stop-on-failure  --wait-forwarded SECONDS
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config.h"
#include "run_identity.h"
#include "writer.h"

namespace {

// No default label, so a compiler that checks switches can point out an enumerator added later.
const char* place_name(journal::Place place) {
    switch (place) {
        case journal::Place::journal:
            return "journal";
        case journal::Place::server:
            return "server";
        case journal::Place::spool:
            return "spool";
        case journal::Place::fallback:
            return "fallback";
    }
    return "?";
}

const char* kind_name(journal::FailureKind kind) {
    switch (kind) {
        case journal::FailureKind::no_space:
            return "no_space";
        case journal::FailureKind::read_only:
            return "read_only";
        case journal::FailureKind::cannot_open:
            return "cannot_open";
        case journal::FailureKind::unreachable:
            return "unreachable";
        case journal::FailureKind::schema:
            return "schema";
        case journal::FailureKind::write_error:
            return "write_error";
        case journal::FailureKind::refused:
            return "refused";
        case journal::FailureKind::damaged:
            return "damaged";
        case journal::FailureKind::not_journal:
            return "not_journal";
        case journal::FailureKind::other:
            break;
    }
    return "other";
}

}  // namespace

// Exit codes: 0 when the entries were stored or handed on, 2 for a bad option or a failed change
// of user, 3 after a reported failure or a lost entry, 4 when forwarding took too long, 5 when
// storing did.
int main(int argc, char** argv) {
    int runs = 1;
    int steps = 3;
    std::string prefix = "run";
    long long file_limit = 0;
    bool as_nobody = false;
    bool stop_on_failure = false;
    int wait_forwarded = 0;
    int exit_after = -1;  // --exit-after MS: leave as a program does, handing the rest on
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // An option that comes last has an empty value, which atoi turns into 0: a final --runs
        // writes no runs.
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (option == "--runs") {
            runs = std::atoi(value), ++i;
        } else if (option == "--steps") {
            steps = std::atoi(value), ++i;
        } else if (option == "--prefix") {
            prefix = value, ++i;
        } else if (option == "--limit-file-size") {
            file_limit = std::atoll(value), ++i;
        } else if (option == "--wait-forwarded") {
            wait_forwarded = std::atoi(value), ++i;
        } else if (option == "--exit-after") {
            exit_after = std::atoi(value), ++i;
        } else if (option == "--as-nobody") {
            as_nobody = true;
        } else if (option == "--stop-on-failure") {
            stop_on_failure = true;
        } else {
            std::fprintf(stderr, "journal_test_writer: unknown option %s\n", option.c_str());
            return 2;
        }
    }
    // The groups must change before the user, because after setuid the process may no longer
    // change them. All this comes before the writer exists, so whatever it opens is opened with
    // the reduced rights. Without root the option has no effect.
    if (as_nobody && geteuid() == 0) {
        const gid_t group = 65534;
        if (setgroups(1, &group) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
            std::perror("journal_test_writer: setuid");
            return 2;
        }
    }
    if (file_limit > 0) {
        // A write past the limit then fails as on a full disk, instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is set along with the soft one, and before the writer can open a file.
        const rlimit limit{static_cast<rlim_t>(file_limit), static_cast<rlim_t>(file_limit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    QCoreApplication application(argc, argv);
    // Declared before the writer, so it is destroyed after it and the callback's reference stays
    // valid. It is never reset: one failure marks the whole process.
    std::atomic<bool> failed{false};
    journal::Writer writer(journal::load_config(), [&](const journal::Report& report) {
        if (report.stored) {
            std::printf("stored %s %d %s\n", report.run_id.c_str(), report.number,
                        place_name(*report.stored));
        } else {
            std::printf("failed %s %d %s | %s\n", report.run_id.c_str(), report.number,
                        kind_name(report.failure->kind),
                        journal::student_reason(*report.failure).c_str());
            std::fprintf(stderr, "%s\n", journal::describe(*report.failure).c_str());
            failed = true;
        }
        // Into a pipe stdout is buffered in full, so without the flush a reader would see the
        // lines late, and a killed process or the _Exit below would lose them.
        std::fflush(stdout);
    });
    // The failure is looked at only between runs, so a run already begun is submitted to its end.
    // The defaults give one run of 5 entries: a start, 3 steps and an end.
    for (int run = 0; run < runs && !(stop_on_failure && failed); ++run) {
        const std::string id = prefix + "-" + std::to_string(run);
        writer.submit(journal::RunStart{id, "tensiq", "ИВАНОВ", "P1=10", journal::host_name(),
                                        journal::login_name(), journal::utc_now(), ""});
        for (int step = 1; step <= steps; ++step) {
            writer.submit(journal::Step{id, step, journal::utc_now(),
                                        "вопрос " + std::to_string(step), "q1*L1", "Правильно"});
        }
        writer.submit(journal::RunEnd{id, journal::utc_now(), "solved", "ошибок 0"});
    }
    // 0 is a valid time here, which is why -1 stands for an option not given. This path returns at
    // once, so the waits below do not apply to it.
    if (exit_after >= 0) {
        const journal::Writer::Handover handover =
            writer.finish(std::chrono::milliseconds(exit_after));
        std::printf("handed %d lost %d\n", handover.handed, handover.lost);
        std::fflush(stdout);
        return handover.lost > 0 ? 3 : 0;
    }
    if (stop_on_failure) {
        // Waiting in slices of 50 ms lets the loop notice a failure soon; it ends at the first
        // failure or once everything is stored.
        while (!failed && !writer.wait_until_stored(std::chrono::milliseconds(50))) {
        }
        // _Exit runs no destructors, so the writer's is skipped too.
        if (failed) std::_Exit(3);  // the pending entries would be retried without end
    }
    // Reached with --stop-on-failure only if nothing had failed by then.
    if (wait_forwarded > 0 && !writer.wait_until_forwarded(std::chrono::seconds(wait_forwarded))) {
        std::fprintf(stderr, "journal_test_writer: the spool was not forwarded in time\n");
        return 4;
    }
    if (!writer.wait_until_stored(std::chrono::seconds(60))) return 5;
    // An entry that failed at first and was stored on a later try still gives 3.
    return failed ? 3 : 0;
}
