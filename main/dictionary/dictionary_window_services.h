#pragma once
// What the dictionary and dictation windows are made with: the program-wide values, the
// store of words, and the adapters they use.

#include "platform/runtime/program_folder.h"

class DictionaryStore;
class ErrorReporter;
class IDialogs;
class IRandom;
class IShell;
class IVoiceEngine;
class Settings;
struct Globals;

struct DictionaryWindowServices {
    Globals& g;
    DictionaryStore& store;
    IVoiceEngine& voices;
    IDialogs& dialogs;
    IShell& shell;
    IRandom& random;
    const ErrorReporter& reporter;
    const Settings& settings;
    ProgramFolder folder;
};
