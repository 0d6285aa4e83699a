#pragma once
// Which tutorials the player has finished; tutorialLevelPassed picks the first scene at start-up.

struct Tutorials {
    bool tutorialLevelPassed = false;
    bool menuTutorialPassed = false;
    bool firstLevelTutorialPassed = false;

    template <class V> void Describe(V& v) {
        v("tutorialLevelPassed", tutorialLevelPassed);
        v("menuTutorialPassed", menuTutorialPassed);
        v("firstLevelTutorialPassed", firstLevelTutorialPassed);
    }
};
