#pragma once
// The picture-set part of the asset validator (brackenfold --check-assets with the
// build's generated assets on the search path): every frame of a 1x atlas has a 2x
// twin exactly twice its size in a 2x atlas that says "scale": 2, every loose 2x
// picture is exactly twice its 1x picture (a "<picture>.1x" marker, shown from 1x on
// purpose, needs its 1x picture), and every atlas file parses. Nothing runs
// when no generated folder is on the search path (ui/atlas/ and 2x/ both missing).

#include <string>
#include <vector>

#include "App/AssetCheck.h"

struct PictureSetReport {
    bool checked = false;  // a generated folder was there
    int frames = 0;        // 1x atlas frames compared
    int pictures = 0;      // loose 2x pictures compared
    std::vector<AssetProblem> problems;
};

PictureSetReport checkPictureSets();
