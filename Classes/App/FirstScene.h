#pragma once
// The first scene shown after launch.

// Makes the first scene the running scene.
void showFirstScene();
