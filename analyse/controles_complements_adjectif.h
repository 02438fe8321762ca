// Free tests of adjective complements that the rule tests share. Read-only;
// any parser's thread.
#pragma once

class SArbre;

// «prêt» with a noun group, a name or a pronoun brought by «de» («prêt de la
// gare», «prêt de chez moi»): a slip for «près de»; «prêt» takes such a group
// with «à» only.
bool EstPretAvecGroupeEnDe(SArbre* adjectif, SArbre* complement);
