#pragma once
// The game's decryption of its encrypted assets (AES-256-CBC, see
// FileUtilsDecryption.cpp), plugged into the engine's file reader.

namespace frond {

// Installs the hook into FileUtils (done before main in every program with the game;
// a program that links only this file calls it itself).
void installAssetDecryption();

}  // namespace frond
