/*
 * Writes one usage mark as an XML element, with its texts escaped so that they cannot break the
 * markup.
 */
#include "verbule/xml_ouvrage.h"

#include <string>

// A single pass, so the & of an entity just written is not escaped again: R&D becomes R&amp;D.
kdt::ChaineN EchappeXML(const kdt::ChaineN& texte) {
  std::u16string s;
  for (char16_t c : texte.U16()) {
    switch (c) {
      case u'&':
        s += u"&amp;";
        break;
      case u'<':
        s += u"&lt;";
        break;
      case u'>':
        s += u"&gt;";
        break;
      case u'"':
        s += u"&quot;";
        break;
      default:
        s += c;
    }
  }
  return kdt::ChaineN(std::move(s));
}

kdt::ChaineN DonneXMLMarque(const MarqueOuvrage& marque) {
  return kdt::ChaineN("<marque no=\"" + std::to_string(marque.no) + "\" abrege=\"") + EchappeXML(marque.abreviation) +
         kdt::ChaineN("\">") + EchappeXML(marque.titre) + kdt::ChaineN("</marque>");
}
