#pragma once
// The end of a desktop session or a kill request arrives as a signal. The programs
// leave their event loop for it, so that their normal clean-up (the run file "0")
// still happens.

class QCoreApplication;

// SIGTERM, SIGINT and SIGHUP make the application leave its event loop; transfers in
// progress end at once.
void quitOnTerminationSignals(QCoreApplication& app);
