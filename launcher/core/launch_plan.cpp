#include "launch_plan.h"

#include "command_lines.h"
#include "dos_names.h"
#include "shown_path.h"
#include "texts.h"
#include "tree_mapping.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

LaunchPlan failed(LaunchFault fault, std::string path) {
    return {{}, LaunchFailure{fault, std::move(path)}};
}

LaunchPlan missing(std::string_view folder, std::string_view launcher_path, EntryKind kind) {
    return failed(LaunchFault::missing, native_form(folder, launcher_path, kind));
}

LaunchPlan plan_native(std::string_view folder, const CommandLine& topic) {
    const auto program = map_onto_tree(folder, topic.program, EntryKind::executable);
    if (!program) return missing(folder, topic.program, EntryKind::executable);
    if (!is_runnable(*program)) return failed(LaunchFault::not_runnable, program->string());
    return {{{*program, {}, program->parent_path()}}, std::nullopt};
}

ProcessStart dos_session(const fs::path& dosbox, const fs::path& root, const fs::path& resident,
                         const fs::path& interpreter, const fs::path& file) {
    return {dosbox,
            {"-fullscreen", "-c", "mount c .", "-c", "c:", "-c",
             "cd " + dos_path(root, interpreter.parent_path()), "-c", dos_path(root, resident),
             "-c", dos_path(root, interpreter) + " " + dos_path(root, file),
             // The interpreter's SYSTEM returns here, and the session goes with it.
             "-c", "exit"},
            root};
}

ProcessStart basic_session(const fs::path& pcbasic, const fs::path& file) {
    // The program file comes first: the interpreter takes later names as options.
    return {pcbasic, {file.string(), "--codepage=866", "--fullscreen"}, file.parent_path()};
}

struct OwnExercise {
    unsigned tema;
    std::string_view program;  // below the launcher's folder
};

// The suite's own exercises for the interpreter topics, started as tensiq is.
constexpr OwnExercise kOwnExercises[] = {
    {4, "\\Prog\\ellipsa"},
    {1, "\\Prog\\epyura"},
    {2, "\\Prog\\progib"},
};

std::optional<CommandLine> own_exercise(std::string_view folder, unsigned tema) {
    for (const auto& own : kOwnExercises) {
        if (own.tema == tema)
            return CommandLine{std::string(folder) + std::string(own.program), {}};
    }
    return std::nullopt;
}

// The interpreter topic in the DOS session or in pcbasic, or why neither can run it.
LaunchPlan plan_basic(std::string_view folder, const CommandLine& rkega, const CommandLine& topic,
                      const BasicHosts& hosts) {
    const std::string argument = topic.argument.value_or("");
    const auto file = map_onto_tree(folder, argument, EntryKind::file);
    if (hosts.dosbox) {
        const auto resident = map_onto_tree(folder, rkega.program, EntryKind::file);
        const auto interpreter = map_onto_tree(folder, topic.program, EntryKind::file);
        if (resident && interpreter && file) {
            const fs::path root = fs::path(std::string(folder));
            return {{dos_session(*hosts.dosbox, root, *resident, *interpreter, *file)},
                    std::nullopt};
        }
        if (!hosts.pcbasic || !file) {
            if (!resident) return missing(folder, rkega.program, EntryKind::file);
            if (!interpreter) return missing(folder, topic.program, EntryKind::file);
        }
    }
    if (!file) return missing(folder, argument, EntryKind::file);
    if (hosts.pcbasic) return {{basic_session(*hosts.pcbasic, *file)}, std::nullopt};
    return failed(LaunchFault::no_basic_host, "dosbox");
}

}  // namespace

LaunchPlan plan_launch(std::string_view folder, unsigned tema, const BasicHosts& hosts) {
    const StartCommands commands = start_commands(folder, tema);
    const TopicProgram kind = topic_program(tema);
    if (kind == TopicProgram::none || commands.lines.size() < 2) return {};
    const CommandLine& rkega = commands.lines[0];
    const CommandLine& topic = commands.lines[1];
    if (kind == TopicProgram::native) return plan_native(folder, topic);

    LaunchPlan plan = plan_basic(folder, rkega, topic, hosts);
    if (!plan.failure) return plan;
    // Neither host can run the DOS program: the suite's own exercise takes the topic,
    // and only without it is the DOS program's failure told.
    const auto own = own_exercise(folder, tema);
    if (own && map_onto_tree(folder, own->program, EntryKind::executable)) {
        return plan_native(folder, *own);
    }
    return plan;
}

std::string failure_text(const LaunchFailure& failure) {
    const std::string path = shown_path(failure.path);
    switch (failure.fault) {
        case LaunchFault::missing:
            return std::string(texts::kStartFailedText) + path;
        case LaunchFault::not_runnable:
            return std::string(texts::kNotRunnableText) + path +
                   std::string(texts::kNotRunnableReason);
        case LaunchFault::no_basic_host:
            return std::string(texts::kStartFailedText) + path +
                   std::string(texts::kNoBasicHostHint);
    }
    return std::string(texts::kStartFailedText) + path;
}

}  // namespace velmora
