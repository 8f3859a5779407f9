#pragma once
// The asset validator (brackenfold --check-assets): loads every layout file
// under ui/ccb/ of the asset folder (sub-folders included) with the engine's
// loaders and every custom class of the game, and reports each problem with
// its file and position: malformed text (line and column), unknown classes,
// missing pictures, frames, fonts, particle files and nested files, files that
// include themselves, and anything the engine logs as an error while a file
// loads (a picture that cannot be decoded, a broken particle file, a member of
// the wrong kind; a picture or particle file that fails is reported with the
// first layout that uses it, as the engine reads each once), names of pictures,
// fonts, particle and nested files that reach outside the asset folder, and
// layouts the game loads by name that do not exist. Nothing is drawn and no
// window opens.

#include <cstdio>
#include <string>
#include <vector>

struct AssetProblem {
    std::string file;   // "ui/ccb/GameLayer.ccbi"
    std::string where;  // "root/children[3] \"dicePublicCCB\"", "line 4, column 9", or ""
    std::string message;
};

struct AssetCheckReport {
    std::string folder;              // the layout folder checked (full path)
    std::vector<std::string> files;  // the layout files checked, as the reader names them
    std::vector<AssetProblem> problems;
    bool clean() const { return problems.empty(); }
};

// The layout files the game loads by name, as reader names ("ui/ccb/MainLayer.ccbi").
std::vector<std::string> gameLayoutFiles();

// Checks every ".ccbi" file below `layoutFolder` of the file reader's asset root, and
// that each of `requiredLayouts` exists.
AssetCheckReport checkLayoutAssets(const std::string& layoutFolder = "ui/ccb",
                                   const std::vector<std::string>& requiredLayouts = {});

// "<file>: <where>: <message>", one line.
std::string formatAssetProblem(const AssetProblem& problem);

// Runs the check and prints one line per problem, then a summary line, to
// `out`. Returns the exit code: 0 when clean, 1 on any problem.
int runAssetCheck(std::FILE* out, const std::vector<std::string>& requiredLayouts = gameLayoutFiles());
