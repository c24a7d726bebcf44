#pragma once

#include <QString>
#include <vector>

namespace solvira {

class TableValue;

struct TextoNotificacao {
    QString titulo;
    QString mensagem;

    static TextoNotificacao read(const TableValue& value);
};

/// The reminders' texts, in the language that is current when they are first needed.
struct NotificacoesDesafiosSO {
    NotificacoesDesafiosSO();

    /// A random text for the daily reminder.
    TextoNotificacao msgDesafioDiario() const;
    /// A random text for the reminder to come back.
    TextoNotificacao msgDiasAusente() const;

    std::vector<TextoNotificacao> textosDesafioDiario;
    std::vector<TextoNotificacao> textosTempoAusente;
};

}  // namespace solvira
