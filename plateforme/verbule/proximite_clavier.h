// Neighbouring keys of the letter keys on the QWERTY and AZERTY layouts, for
// the search of typing slips. Constant tables: any thread may query them.
#pragma once

class ProximiteToucheClavier {
 public:
  // The letter on the key left (right) of the letter `c` on the same row of
  // the QWERTY layout, in small letters; 0 when `c` is no letter key or
  // ends its row. The AZERTY forms do the same on that layout.
  char16_t DonneCarGauche(char16_t c) const;
  char16_t DonneCarDroite(char16_t c) const;
  char16_t DonneCarGaucheAZERTY(char16_t c) const;
  char16_t DonneCarDroiteAZERTY(char16_t c) const;
};

class ProximiteToucheClavierQWERTY : public ProximiteToucheClavier {
 public:
  // The shared object (static storage).
  static const ProximiteToucheClavierQWERTY& Partagay();
};
