#pragma once

#include <QPointF>
#include <QSizeF>
#include <map>

#include "social/tree/save/ArvorePeople.h"

namespace solvira {

/// The distances of the layout, in canvas units.
struct TreeSpacing {
    double personWidth;
    /// Between two generations.
    double personHeight;
    /// Between the centres of two spouses' cards.
    double coupleSpacing;
    /// Between the family widths of two siblings.
    double brotherSpacing;

    static TreeSpacing forCard(QSizeF card);
};

/// Where one person's family is centred; y grows upwards.
struct PersonDistribuicao {
    QPointF position;
    const Person* person = nullptr;
    /// Generations below the centred person's.
    int verticalDisplacement = 0;
    /// Reached after the spouse, and so drawn beside the spouse's card.
    bool isConjuge = false;
};

/// One run of the layout: sizes every family from the bottom up, then places everyone around one person.
class ArvoreDistribuicao {
public:
    /// Runs the size pass once.
    ArvoreDistribuicao(ArvorePeople tree, TreeSpacing distances);
    Q_DISABLE_COPY_MOVE(ArvoreDistribuicao)

    const ArvorePeople arvore;
    const TreeSpacing spacing;
    /// In the order in which they were made.
    std::vector<PersonDistribuicao> pessoas;

    /// The size pass. It may size a parent before one of the children; a second pass then corrects that.
    void calculaTamanhos();
    /// The width that the person's children need as they are sized now, and at least that of the couple.
    double calcularTamanhoFamilia(const Person& person) const;
    double coupleSize(const Person& person) const;
    double fullSize(const Person& person) const;

    /// Places everyone who can be reached from that person, who goes to (0, 0).
    void organizeTree(int centeredPersonID);
    bool hasPD(int pid) const { return getPD(pid).person != nullptr; }
    /// The person's placement; an empty one when there is none.
    PersonDistribuicao getPD(int pid) const;

private:
    void mergePersonList(int pid, int vlevel, QPointF pos, bool familiaPrincipal);
    void placeChildren(const Person& parent, int vlevel, QPointF pos, bool familiaPrincipal);
    std::vector<const Person*> childrenOf(const Person& parent) const;
    std::vector<const Person*> aroundThePlaced(const std::vector<const Person*>& children) const;

    std::map<int, double> _fullSize;
};

}  // namespace solvira
