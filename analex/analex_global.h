// The module's global lexical analyser, used by the dictionary services.
//
// Created by the module's initialisation; owned by the module.
#pragma once

class Analex;
class ContextePerso;

// Replaces (and deletes) any previous global analyser.
void CreeAnalexGlobal(const ContextePerso& contexte);
Analex* DonneAnalexGlobal();
void LibereAnalexGlobal();
