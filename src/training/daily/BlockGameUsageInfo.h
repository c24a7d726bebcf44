#pragma once

#include <QString>

namespace solvira {

/// The rules that let something happen once a day, or only inside the play window (data/daily/usage.json).
/// Each rule stamps the day when it finds a new one, so asking twice on one day gives two different answers.
class BlockGameUsageInfo {
public:
    BlockGameUsageInfo();
    static BlockGameUsageInfo& instance();

    /// Whether the hour lies in the play window and today's minutes are not used up.
    bool canIPlay() const;
    /// True once a day: the mood question may be asked.
    bool canAskArousal() const;
    /// True once a day: the friends' message list starts a new day.
    bool checkMessageDate() const;
    /// Whether a new set of challenges is due. Before the first draw it is, and nothing is stamped.
    bool canChangeDailyChallenge() const;

    /// Today's play time in milliseconds.
    static double getTotalSessionTime();
    static void saveSessionTime(double time, bool keepOld);

    double startTime;       ///< hour of the day
    double endTime;         ///< hour of the day
    double dailyAllowance;  ///< minutes
};

}  // namespace solvira
