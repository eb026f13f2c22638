#pragma once
// A Stop question belongs to the run it asks about: when that run ends while
// the question is open, the question goes as a No would, since nothing is
// left to stop, and no answer given to it afterwards reaches the next run.
class QDialog;

/// The runs a Stop question can be asked about while they go on.
enum class StoppableRun { Scan, CleanUp, Uninstaller };

/// Runs `question` modally as the Stop question of `run` and returns the
/// result of the modal run. A question withdrawn by the run's end returns
/// Rejected, whatever was clicked after the end was reported.
int askStopQuestion(StoppableRun run, QDialog &question);

/// `run` has ended: its Stop question, if one is open, closes as answered No.
void withdrawStopQuestion(StoppableRun run);
