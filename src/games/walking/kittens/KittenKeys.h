#pragma once

/// The preference keys of the kittens game.
namespace solvira::kitten_keys {

inline constexpr auto kExtraKittens = "gatinhos_adicionais";
inline constexpr auto kTimesOnLevel = "VezesGatinho";
inline constexpr auto kLastLevelPlayed = "UltimaGatinho";
inline constexpr auto kPlayedBefore = "gatinhos_tutorial";
inline constexpr auto kHintExplained = "gatinhosDicaTutorial";
/// While 1, a round ends as the trial of an earlier version's first run.
inline constexpr auto kOnboardingRound = "OnBoardingGatos";

// Written, and read by nothing.
inline constexpr auto kRestarted = "gatinhos_recomecou";
inline constexpr auto kLeftHungry = "gatinhos_naoalimentou";

// The stages of the city's tour; 1 while pending.
inline constexpr auto kCityTour = "CidadeTut";
inline constexpr auto kKittensTour = "GatinhosTut";
inline constexpr auto kChallengeTour = "DesafioTut";
inline constexpr auto kSelectionTour = "SelecaoTut";

}  // namespace solvira::kitten_keys
