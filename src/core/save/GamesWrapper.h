#pragma once

#include <deque>
#include <optional>

#include "core/save/records/AreasData.h"
#include "core/save/records/DadosTreinoData.h"
#include "core/save/records/GameData.h"
#include "core/save/records/GameRecords.h"
#include "core/save/records/HumorData.h"
#include "core/save/records/MoedasData.h"
#include "core/save/records/OnboardingData.h"
#include "core/save/records/PersonagemData.h"
#include "core/save/records/PlayerData.h"

namespace solvira {

/// The save container: the root of all player state that must survive. Its layout is in GamesWrapperJson.cpp.
struct GamesWrapper {
    /// A new container, stamped with the present time.
    GamesWrapper();

    QString timestamp;              ///< The time of the last save, "yyyyMMddHHmmss".
    QString gameVersion = "0.0.0";  ///< The app version at the last save.
    std::deque<GameData> games;     ///< The legacy records, stored as "_games".
    bool isNew = true;              ///< Never saved yet.
    bool changeLog = false;         ///< Only carried along.
    /// Saves written on this copy's line, each counted past every copy it has met; 0 from earlier versions. Unlike
    /// the stamp, it goes on rising when the device's clock is set back.
    int saveCount = 0;
    /// The count of the last copy sent to or read from the owner's cloud copy.
    int syncedSaveCount = 0;
    CorridaGameData corrida;
    MercadoGameData mercado;
    JardimGameData jardim;
    GatinhosGameData gatinhos;
    ImasGameData imas;
    OrigamiGameData origami;
    RostosGameData rostos;
    ContadorGameData contador;
    MoedasData carteira;
    PersonagemData personagem;
    HumorData humor;
    DadosTreinoData dadosTreino;
    AreasData areas;
    PlayerData perfil;
    OnboardingData onboarding;

    /// True when a record has changed since the last save. `dadosTreino` alone does not count.
    bool dirty() const;
    void clearDirtyState();

    /// The record of a game by its id ("Corrida", "jardim", ... in any case), or null.
    GameRecord* gameRecord(const QString& gameID);
    /// The legacy record with that id, appended when missing. A cloud copy without legacy records is never restored.
    GameData& getGame(const QString& gameId);
    /// The number of legacy key/value entries.
    int dataAmount() const;

    /// The indented JSON, not enciphered.
    QString toJson() const;
    /// How a value of the wrong type is taken: a device's own file is read around it, a copy from elsewhere is refused.
    enum class Mistyped { Ignored, Refused };
    /// The container in a stored text, enciphered or plain, after the upgrade steps; logs and gives nothing when the
    /// text is unreadable.
    static std::optional<GamesWrapper> parse(const QString& data, Mistyped mistyped = Mistyped::Ignored);
    /// Like `parse`, but an unreadable text gives a new container.
    static GamesWrapper GenerateFromString(const QString& data);
};

}  // namespace solvira
