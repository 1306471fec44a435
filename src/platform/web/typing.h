#pragma once
// The phone keyboard's text field, shown while the game reads a name.

// Shows or hides the field as the game now reads a name or not.
void ShowNameField();
