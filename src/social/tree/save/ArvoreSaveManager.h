#pragma once

#include <QPointer>

#include "engine/Component.h"
#include "social/tree/save/ArvorePeople.h"

namespace solvira {

/// Holds the family tree for the whole run: an enciphered file on the device, and a plain copy in the realtime
/// database for a signed-in player. It loads whenever the account's data does.
class ArvoreSaveManager : public Component {
public:
    /// Called with 1 when a load or a save has ended.
    using Callback = std::function<void(int)>;

    static constexpr const char* nameFile = "testandoJson";

    /// The live manager; the first call makes it.
    static ArvoreSaveManager& instance();
    /// The tree in a file's text, plain or enciphered; logs and gives nothing when there is none.
    static std::optional<ArvorePeople> GenerateFromString(const QString& text);

    /// A load may replace it: keep no pointer into it across frames.
    ArvorePeople dados;
    /// True once a load has ended.
    bool loaded = false;
    /// `dados` has become another tree: the cloud's, or none.
    Event<> replaced;

    /// Reads this account's file, then takes the cloud's tree if that is the better one. Ends at once for a guest.
    void load(Callback callback = {});
    /// Stamps the tree as the newest and writes it to the file and the cloud. Call it only after a change.
    void save(Callback callback = {});
    /// Whether the last save could not write the file.
    bool hasUnsavedChanges() const { return unsaved_; }
    /// Uploads the tree as it is if the cloud's is missing or older, as after playing offline or as a guest.
    void backUp();
    /// Drops the tree from memory and from the device, photos included. The cloud copy is not touched.
    void forget();

protected:
    void onAwake() override;
    void onEnable() override;

private:
    Routine loadingArvore(Callback callback);
    Routine backingUp();
    void followAccount();
    void claim();
    bool fileIsOurs() const;
    bool isGuestTreeSmallerThan(const ArvorePeople& cloud) const;
    void readFile();
    void writeFile();
    void takeCloudTree(ArvorePeople cloud);

    static inline Static<QPointer<ArvoreSaveManager>> instance_;

    /// The user to whom `dados` belongs; empty until an account has taken it.
    QString owner_;
    /// Counts the local changes, so that an answer that was overtaken by one is ignored.
    int revision_ = 0;
    bool fileIsDamaged_ = false;
    bool unsaved_ = false;
};

}  // namespace solvira
