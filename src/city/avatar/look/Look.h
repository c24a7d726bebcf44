#pragma once

#include <QString>

namespace solvira {

enum class TomPele { claro, medio, escuro };

/// The tone of that name; any text but "claro" and "medio" is the dark one.
TomPele toneNamed(const QString& name);
QString nameOf(TomPele tone);

/// The preference keys that hold the player's look.
namespace lookKey {
inline constexpr auto kSex = "sexoPersonagem";
inline constexpr auto kTone = "tomPele";
inline constexpr auto kHair = "cabelos";
inline constexpr auto kHairColor = "cabelosCor";
inline constexpr auto kBeard = "cabeloFacial";
inline constexpr auto kBeardColor = "corBarba";
inline constexpr auto kShirt = "camisa";
inline constexpr auto kTrousers = "calca";
inline constexpr auto kGlasses = "oculos";
inline constexpr auto kHeadwear = "AcCabeca";
}  // namespace lookKey

/// A set of choices from the wardrobe. The initial values are the look of a new player.
struct Look {
    static constexpr int kFemale = 1;
    static constexpr int kMale = 0;

    int sexo = kFemale;  ///< Any other value is male.
    TomPele corPele = TomPele::claro;
    int numCabelo = 0;
    int numColor = 4;
    int numCamisa = 0;
    int numCalca = 0;
    int numFaceHair = 0;
    int numFaceHairCor = 0;
    int numOculos = 0;
    int numAcessCab = 0;

    bool isMale() const { return sexo != kFemale; }
    bool operator==(const Look&) const = default;
};

/// The player's look as the preferences hold it. The numbers are not checked: see Wardrobe::fitted.
Look storedLook();

/// Stores the player's sex as "Masculino" or "Feminino".
void storeSex(bool male);

}  // namespace solvira
