// Node predicates of time and quantity shared by the attachment rules and the
// quantified-group analysis. Stateless; any thread may call them on the tree
// it parses.
#pragma once

class SArbre;

// Dictionary trait 1419 and a determiner (left 122) with trait 1064 or 1074.
bool ATrait1419EtSujetMarque(SArbre* n);
// The word is «dernier» or «avant-dernier».
bool EstDernierOuAvantDernier(SArbre* n);
// A noun that «dernier» or «prochain» follows («l'été dernier») before a
// group introduced by a preposition other than «de» («en Bretagne»).
bool EstDateAvantGroupeIntroduit(SArbre* nom, SArbre* complement);
// A span of time after a determiner and «tout» («tout l'été», «toute la
// semaine») before a group that «pour», «avec»… or «au», «aux» introduce.
bool EstDureeApresToutAvantGroupeIntroduit(SArbre* nom, SArbre* complement);
