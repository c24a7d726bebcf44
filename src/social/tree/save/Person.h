#pragma once

#include <QString>
#include <vector>

namespace solvira {

/// How a member of the tree is related to the player, as it is stored.
namespace relation {
inline constexpr QLatin1String kPlayer{"player"};
inline constexpr QLatin1String kParent{"pais"};
inline constexpr QLatin1String kSpouse{"conjuge"};
inline constexpr QLatin1String kChild{"filhos"};
inline constexpr QLatin1String kGrandparent{"avos"};
inline constexpr QLatin1String kSibling{"irmaos"};
inline constexpr QLatin1String kGrandchild{"netos"};
}  // namespace relation

/// One member of the family tree.
struct Person {
    static constexpr int kPlayerId = 0;
    static constexpr int kNobody = -1;

    int id = kPlayerId;
    QString name;
    bool photo = false;
    /// Stored for older readers, and never followed: it may come from another device. See `TreePhotos`.
    QString photoPath;
    QString peso;
    QString parentesco;
    std::vector<QString> saude;
    /// The birth date, "dd/MM/yyyy", or empty.
    QString data;
    int conjuge = kNobody;
    std::vector<int> pais;
    std::vector<int> filhos;

    bool isPlayer() const { return id == kPlayerId; }
    bool hasConjuge() const { return conjuge != kNobody; }

    bool operator==(const Person&) const = default;
};

}  // namespace solvira
