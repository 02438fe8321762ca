// The module's global lexical analyser, used by the dictionary services.
//
// Created by the module's initialisation; owned by the module.
#pragma once

class Analex;
class ContextePerso;

// Replaces (and deletes) any previous global analyser. The module calls it
// once per start, before any thread reads the analyser; the pointer
// DonneAnalexGlobal returns stays valid until the next Cree or Libere.
void CreeAnalexGlobal(const ContextePerso& contexte);
Analex* DonneAnalexGlobal();
void LibereAnalexGlobal();
