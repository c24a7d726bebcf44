#pragma once

#include <QString>

#include <array>

namespace solvira {

/// The avatar's appearance, as indexes into the avatar's catalogues.
struct CustomizacaoData {
    /// Hair, hair colour, beard, beard colour, shirt, trousers, glasses, head accessory, shoes.
    using Items = std::array<int, 9>;

    QString sexo = "Feminino";
    QString tomPele = "claro";
    int cabelo = 1;
    int corCabelo = 4;
    int cabeloFacial = 0;
    int corCabeloFacial = 0;
    int camisa = 0;
    int calca = 0;
    int oculos = 0;
    int chapeu = 0;
    int sapato = 0;

    void SetCustomizacao(const QString& novoSexo, const QString& corPele, const Items& items);
};

/// The save's copy of the avatar.
struct PersonagemData {
    CustomizacaoData customizacao;
    bool dirty = false;

    void SetData(const QString& sexo, const QString& corPele, const CustomizacaoData::Items& items);
    /// Copies the avatar that the preference store holds.
    void copyFromPreferences();
};

}  // namespace solvira
