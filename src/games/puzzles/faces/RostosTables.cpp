/*
 * Reads the content files of the faces puzzle into plain structs, in the constructors of the two
 * tables. Small read functions turn one JSON row into one struct, and names in the JSON become
 * enum values by their position in the lists below. A name outside its list, a wrong number of
 * pictures or a wrong number of levels is reported through fail on the value concerned.
 */
#include "games/puzzles/faces/RostosTables.h"

#include "engine/Table.h"

namespace solvira {
namespace {

// The position of a name is cast straight to its enum value, and emotionData is filled in this
// order as well. Moving or inserting a name without the same change in Emotions would silently
// swap emotions.
const QStringList kEmotionNames{"NEUTRAL", "DISGUST", "FEAR", "SURPRISE", "SADNESS", "JOY", "ANGER"};
const QStringList kIntensityNames{"STRONG", "LIGHT"};
const QStringList kGenerationNames{"BASIC", "MIXED", "ALL"};

template <class Enum>
Enum readName(const TableValue& value, const QStringList& names) {
    // The whole name must match, case included: "FEAR" gives 2, while "fear" gives -1 and is
    // refused.
    const qsizetype index = names.indexOf(value.as<QString>());
    if (index < 0) value.fail("must be one of " + names.join(", "));
    return static_cast<Enum>(index);
}

QStringList readSprites(const TableValue& value) {
    const auto sprites = value.as<QStringList>();
    if (sprites.size() != kIntensityNames.size()) value.fail("must hold one picture per intensity");
    return sprites;
}

RostosPersonData readPerson(const TableValue& row) {
    return {row["faceSprite"], row["hairSprite"], row["shoulderWidth"], row["shirtColors"]};
}

MixedEmotionData readMixed(const TableValue& row) {
    return {row["name"],
            row["localization"],
            readName<Emotions>(row["eyesEmotion"], kEmotionNames),
            readName<EmotionIntensities>(row["eyeIntensity"], kIntensityNames),
            readName<Emotions>(row["mouthEmotion"], kEmotionNames),
            readName<EmotionIntensities>(row["mouthIntensity"], kIntensityNames)};
}

RostosLevel readLevel(const TableValue& row, int level) {
    // Values reach the members by position, so this order must follow the declaration of
    // RostosLevel.
    return {readName<EmotionGeneration>(row["emocoesPossiveis"], kGenerationNames),
            readName<EmotionIntensities>(row["intensidadeMaxima"], kIntensityNames),
            row["hasMask"],
            row["velocidadeRevelacaoMinima"],
            row["velocidadeRevelacaoVariavel"],
            row["tamanhoMatriz"],
            tierOfLevel(level)};
}

}  // namespace

RostosGameSO::RostosGameSO() {
    const TableValue file = TableValue::load("faces/emotions.json");
    manData = readPerson(file["manData"]);
    womanData = readPerson(file["womanData"]);
    for (const QString& name : kEmotionNames) {
        const TableValue row = file["emotionData"].field(name);
        // The size before the push is the index the row is about to get, 0 for NEUTRAL and 6 for
        // ANGER, which is what lets basic() index by type.
        const auto type = static_cast<Emotions>(emotionData.size());
        emotionData.push_back({type, readSprites(row["mouthSprites"]), readSprites(row["eyesSprites"])});
    }
    for (const TableValue& row : file["mixedEmotionData"].items()) mixedEmotionData.push_back(readMixed(row));
}

const EmotionData& RostosGameSO::basic(Emotions type) const {
    return emotionData[static_cast<std::size_t>(type)];
}

RostosLevelsSO::RostosLevelsSO() {
    const TableValue file = TableValue::load("faces/levels.json");
    baseScore = file["baseScore"];
    multiplierDif = file["multiplierDif"];
    bonusIntensidade = file["bonusIntensidade"];
    maxExpectedTime = file["maxExpectedTime"];
    mixedEmotionBonus = file["mixedEmotionBonus"];
    speedBonus = file["speedBonus"];
    chunkBonus = file["chunkBonus"];
    answerPoints = file["answerPoints"];
    revealTimeValue = file["revealTimeValue"];
    secondsToNotice = file["secondsToNotice"];
    // The size still counts only the rows before this one, so the first row is read as level 1.
    for (const TableValue& row : file["levels"].items()) levels.push_back(readLevel(row, int(levels.size()) + 1));
    if (levels.size() != kLastLevel) file["levels"].fail("must hold 36 rows");
}

}  // namespace solvira
