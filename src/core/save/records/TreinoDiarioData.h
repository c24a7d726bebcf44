#pragma once

#include <QString>

#include <map>
#include <vector>

namespace solvira {

/// One month of the played-days calendar.
struct TreinoStruct {
    QString mes;        ///< "MM/yy".
    QString diaJogado;  ///< One "day," per played day.
};

/// The daily program. Whoever writes a field also sets `dirty`. Dates are read and written through StoredText.h.
struct TreinoDiarioData {
    int diasSequencia = 0;
    int diasSemana = 0;
    bool diaCompleto = false;
    int totalConcluido = 0;
    int allChallengesTime = 0;
    QString ultimoTreino;
    bool perguntaArousalDesafios = false;
    std::vector<QString> desafioNivel;
    std::vector<int> desafioNFases;
    std::vector<float> desafioTotalFases;
    std::vector<int> desafioAtivo;
    std::vector<int> progressoDesafio;
    int desafioAberto = 0;
    int desafioId = 0;
    std::map<QString, int> pontosRound;  ///< Not written to the file.
    std::vector<int> treinoPontuacao;
    QString ultimoDiaDesafios;
    QString ultimaDataJogada;
    QString dataPrimeiroAcesso;
    int gatinhosDificuldade = 0;
    int jardimDificuldade = 0;
    bool resourceAlreadyReceived = false;
    bool recompensaSeFecharApp = false;
    QString resourceRequestDate;
    bool resourceRequestActive = false;
    std::vector<TreinoStruct> treinoSalvo;
    bool dirty = false;

    /// Adds to the streak at every call, and lists today in the calendar once.
    void AddDia(int valor = 1);
};

}  // namespace solvira
