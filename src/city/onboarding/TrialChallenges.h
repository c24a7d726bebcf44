#pragma once

// The first run plays the kittens and the garden in the first two slots of the day's challenges. Without a
// daily-challenge manager there are no slots, and these functions leave them alone.

namespace solvira {

/// For a first run that resumes at the garden, whose slots have just been drawn anew.
void markKittensPlayed();
/// Makes the garden run in training.
void enterGardenTrial();
/// Counts each trial that its own reward screen has not closed.
void closeTrials();
/// Zeroes the slots' progress, so that the day's real challenges, which take them over, start unplayed.
void forgetTrialRounds();

}  // namespace solvira
