/*
 * Loads each layout file below a folder of the asset root and gathers what goes wrong as a list of
 * problems. The check first compares the files found with the names the game needs, then builds
 * each file while a temporary log sink collects the engine's error lines. The command around it
 * adds the picture set problems, prints everything and turns the result into an exit code. Both
 * work on process-wide logging state, the sink and the echo to stderr, so anything else that logs
 * meanwhile is affected.
 */
#include "App/AssetCheck.h"

#include "App/PictureSetCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <tuple>

#include "Scene/UiFactory.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/storage/FileUtils.h"

using namespace frond;

namespace {

namespace fs = std::filesystem;

constexpr const char* kLayoutExtension = ".ccbi";

// Every layout file a screen, dialog, cell or board of the game loads by its name.
constexpr const char* kGameLayouts[] = {
    "CommonDialog.ccbi",          "DiceCell.ccbi",
    "EndGameConfirmDialog.ccbi",  "GameLayer.ccbi",
    "LocalMultiChooseDialog.ccbi", "LoginCountryCell.ccbi",
    "LoginHeadCell.ccbi",         "LoginLayer.ccbi",
    "LoginProfileDialog.ccbi",    "LudoGameCell.ccbi",
    "MainLayer.ccbi",             "OnlineMultiSearchingLayer.ccbi",
    "OnlineMultiSelectRoomDialog.ccbi", "OnlineMultiWaitingDialog.ccbi",
    "PlayerCell.ccbi",            "SelectPlayerColorDialog.ccbi",
    "SelectPlayerNumDialog.ccbi", "SettingDialog.ccbi",
    "SnakeMaps/SnakeGameMap1.ccbi", "SnakeMaps/SnakeGameMap2.ccbi",
    "SnakeMaps/SnakeGameMap3.ccbi", "SnakeMaps/SnakeGameMap4.ccbi",
    "SnakeMaps/SnakeGameMap5.ccbi", "SnakeMaps/SnakeGameMap6.ccbi",
    "ThemeBallCell.ccbi",         "ThemePlaygroundCell.ccbi",
    "ThemesDialog.ccbi",          "WinAndLoseDialog.ccbi",
};

// The reader reports missing pictures itself; the cache's own line about them would be a second copy.
bool isDuplicateOfReaderIssue(const std::string& line) {
    // Matched by wording, so this text must stay in step with the cache's message. If they drift
    // apart, a missing picture is listed twice: the copy carries "while loading" as its position,
    // so the duplicate filter below does not merge the two.
    return line.find("SpriteFrameCache: no sprite frame or picture named") != std::string::npos;
}

// Layout files below `folder`, as reader names ("ui/ccb/Sub/Name.ccbi"), sorted.
std::vector<std::string> listLayoutFiles(const fs::path& folder, const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error_code overloads a failing walk ends the loop instead of throwing, and the
    // names found so far are kept.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != kLayoutExtension) continue;
        // generic_string gives forward slashes on every platform, so
        // "SnakeMaps/SnakeGameMap1.ccbi" compares equal to the name in the table above.
        names.push_back(prefix + "/" + fs::relative(it->path(), folder, ec).generic_string());
    }
    // Directory order is unspecified, and the binary search in checkLayoutAssets needs sorted
    // names.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string formatAssetProblem(const AssetProblem& problem) {
    std::string line = problem.file + ": ";
    // An empty position is left out together with its colon: file "ui/ccb/A.ccbi" with message "x"
    // gives "ui/ccb/A.ccbi: x".
    if (!problem.where.empty()) line += problem.where + ": ";
    return line + problem.message;
}

std::vector<std::string> gameLayoutFiles() {
    std::vector<std::string> files;
    // The prefix must equal the folder that runAssetCheck passes, because required and found names
    // are compared as whole strings.
    for (const char* name : kGameLayouts) files.push_back(std::string("ui/ccb/") + name);
    return files;
}

AssetCheckReport checkLayoutAssets(const std::string& layoutFolder, const std::vector<std::string>& requiredLayouts) {
    AssetCheckReport report;
    const fs::path folder = fs::path(FileUtils::getInstance()->getAssetRoot()) / layoutFolder;
    report.folder = folder.string();
    std::error_code ec;
    // A path that cannot be examined counts as no directory. One problem then stands for all: the
    // required names are not checked, as each would be missing for the same reason.
    if (!fs::is_directory(folder, ec)) {
        report.problems.push_back({layoutFolder, "", "no layout folder at " + folder.string()});
        return report;
    }
    report.files = listLayoutFiles(folder, layoutFolder);
    for (const std::string& required : requiredLayouts) {
        if (!std::binary_search(report.files.begin(), report.files.end(), required)) {
            report.problems.push_back({required, "", "the game loads this layout by name, but there is no such file"});
        }
    }

    // A nested file's problems come up again with every file that includes it: report each once.
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    // Two problems are the same only if file, position and message all match. The set stores its
    // own copies of the strings, so the problem can be moved into the report afterwards.
    auto add = [&](AssetProblem problem) {
        if (seen.emplace(problem.file, problem.where, problem.message).second) report.problems.push_back(std::move(problem));
    };

    // Error lines the engine logs while a file loads are problems of that file.
    std::vector<std::string> logged;
    // The sink refers to the local `logged`, so the previous sink has to be back in place before
    // this function returns.
    log::Sink previousSink = log::setSink([&logged](log::Level level, const std::string& line) {
        if (level == log::Level::Error) logged.push_back(line);
    });

    for (const std::string& file : report.files) {
        // Lines carry no file name of their own; emptying the list here is what ties them to the
        // file about to load.
        logged.clear();
        {
            // Each file gets its own library and reader. The inner block lets go of the reader
            // before the pool is drained, so that what it holds does not outlive the drain.
            NodeLoaderLibrary* library = NodeLoaderLibrary::newDefaultLibrary();
            UiFactory::registerAllGameLoaders(*library);
            RefPtr<LayoutReader> reader = LayoutReader::create(library);
            reader->setRootPath("ui/");
            // An issue names its own file, which may be a nested one, while logged lines below are
            // charged to the outer file being loaded.
            for (const LayoutIssue& issue : reader->validateFile(file)) add({issue.file, issue.where, issue.message});
        }
        // The built nodes go now, so their clean-up is logged against this file too.
        AutoreleasePool::current().drain();
        for (const std::string& line : logged) {
            if (!isDuplicateOfReaderIssue(line)) add({file, "while loading", line});
        }
    }

    log::setSink(std::move(previousSink));
    // By file, each file's problems in the order found.
    std::stable_sort(report.problems.begin(), report.problems.end(),
                     [](const AssetProblem& a, const AssetProblem& b) { return a.file < b.file; });
    return report;
}

int runAssetCheck(std::FILE* out, const std::vector<std::string>& requiredLayouts) {
    // Every problem goes to `out` once; the engine's own copies of them stay off stderr.
    log::setEchoToStderr(false);
    AssetCheckReport report = checkLayoutAssets("ui/ccb", requiredLayouts);
    const PictureSetReport sets = checkPictureSets();
    // Appended after the sort, so these print behind the layout problems. From here on clean(),
    // the total and the exit code cover both checks.
    report.problems.insert(report.problems.end(), sets.problems.begin(), sets.problems.end());
    log::setEchoToStderr(true);
    // A set, so that a file with several problems counts once: two in one file and one in another
    // print as "3 problems in 2 files".
    std::set<std::string> filesWithProblems;
    for (const AssetProblem& problem : report.problems) {
        std::fprintf(out, "%s\n", formatAssetProblem(problem).c_str());
        filesWithProblems.insert(problem.file);
    }
    const std::size_t count = report.files.size();
    if (report.clean()) {
        std::fprintf(out, "asset-check: %zu layout file%s in %s, no problems\n", count, count == 1 ? "" : "s",
                     report.folder.c_str());
    } else {
        std::fprintf(out, "asset-check: %zu layout file%s in %s, %zu problem%s in %zu file%s\n", count,
                     count == 1 ? "" : "s", report.folder.c_str(), report.problems.size(),
                     report.problems.size() == 1 ? "" : "s", filesWithProblems.size(),
                     filesWithProblems.size() == 1 ? "" : "s");
    }
    // Without a picture set check there are no counts to show. The problems counted in this line
    // are already part of the total above.
    if (sets.checked) {
        std::fprintf(out, "asset-check: picture sets: %d atlas frames and %d loose pictures at 1x and 2x, %zu problem%s\n",
                     sets.frames, sets.pictures, sets.problems.size(), sets.problems.size() == 1 ? "" : "s");
    }
    std::fflush(out);
    return report.clean() ? 0 : 1;
}
