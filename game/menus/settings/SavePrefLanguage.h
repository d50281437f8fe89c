#pragma once
// The language buttons: store "YourLanguage" (0 Vietnamese, 1 English) and
// show the interface in that language at once; the loading screen applies the
// stored choice at every start.
class SavePrefLanguage {
public:
    static void SetPref_Vi();
    static void SetPref_En();

private:
    static void Choose(int language);
};
