#pragma once

#include <QDateTime>
#include <optional>

#include "city/zen/model/AreaZenRecurso.h"

namespace solvira {

/// A seasonal event whose dates are known to be sound.
struct AZEventoAtual {
    static constexpr const char* kFestaJunina = "Festa Junina";

    /// From the remote configuration's JSON. Nothing, with a log line, when it names no event or is malformed.
    static std::optional<AZEventoAtual> parse(const QString& json);
    /// From a name and two dates; nothing, with a log line, when there is no name or a date is impossible.
    static std::optional<AZEventoAtual> make(const QString& name, const QString& start, const QString& end);
    /// Reads "d/M/yyyy"; an invalid date for any other text.
    static QDate ParseDateString(const QString& text);

    bool isComing(const QDateTime& now) const { return now < dataInicio.startOfDay(); }
    /// It runs until the midnight at which its end day begins.
    bool eventoEmAndamento(const QDateTime& now) const { return !isComing(now) && now <= dataFim.startOfDay(); }
    std::optional<AreaZenRecurso> recurso() const;
    /// Its name and its resource's name in the current language.
    QString eventoFrase() const;
    QString recursoFrase() const;

    QString eventoAtual;
    QDate dataInicio;
    QDate dataFim;
};

}  // namespace solvira
