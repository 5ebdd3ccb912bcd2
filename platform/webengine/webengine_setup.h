#pragma once
// What a program with a browser must do before it creates its application object.

// Shares OpenGL contexts, as the engine requires; has pages drawn in software; disables
// the engine's sandbox when the program runs as root (the sandbox cannot start as root);
// and gives the engine the users' language, Chinese, which its guess of a page's code
// page follows. Sets now what the engine would add to the environment later, when other
// threads read it.
void prepareWebEngine();
