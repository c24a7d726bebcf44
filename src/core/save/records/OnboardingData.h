#pragma once

namespace solvira {

/// The stored values of the first run.
struct OnboardingState {
    int onBoardingJardim = 0;
    int onBoardingGatos = 0;
    bool jaFezOnboarding = false;            ///< The first run is over.
    bool segundoAcesso = false;              ///< The second-access questions are due at the next start.
    int stepNumber = 0;                      ///< Where an interrupted first run resumes.
    bool politica = false;                   ///< The privacy policy was accepted.
    bool onBoardingResourceReceive = false;  ///< The first daily gift was taken.

    bool operator==(const OnboardingState&) const = default;
};

/// The first-run record. Write its fields directly: it notices by itself that they differ from the saved ones.
struct OnboardingData : OnboardingState {
    bool dirty() const { return saved_ != static_cast<const OnboardingState&>(*this); }
    void clearDirty() { saved_ = *this; }

private:
    OnboardingState saved_;
};

}  // namespace solvira
