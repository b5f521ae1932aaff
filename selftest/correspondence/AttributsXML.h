// Typed attributes of the abstract description of a base. Each helper
// writes (AEcrire true) or reads (false) one attribute of an element:
// - writing never fails and answers true; nothing is written on a null
//   element, nor when the value equals ADefaut unless AForcer;
// - reading answers true when the element carries the attribute (even
//   empty) and parses it; otherwise it answers false and sets AValeur to
//   ADefaut, unless AForcer keeps the current value.
// A text that does not parse raises EConvertError naming the attribute.
#pragma once

#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Types.h"
#include "foundation/time/Domaine.h"
#include "platform/xml/DocumentXML.h"
#include "selftest/correspondence/TextesCorrespondance.h"

XI_DECLARER_RS(RS_AttributXMLInvalide_S_S_S, u"Attribut \"%0:s\" invalide : \"%1:s\" n'est pas %2:s");

// Reading: the child element ANom of ANoeudParent (null when none);
// writing: a new child element ANom when ACreer, else null.
void AttrNoeud(Boolean AEcrire, Boolean ACreer, StringView ANom, TNoeudXML ANoeudParent, TNoeudXML& ANoeud);

Boolean AttrEntier(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, Cardinal& AValeur, Cardinal ADefaut,
                   Boolean AForcer);
Boolean AttrEntierSigne(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, Integer& AValeur, Integer ADefaut,
                        Boolean AForcer);
// Written "true" or "false"; read also as "1" and "0".
Boolean AttrBooleen(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, Boolean& AValeur, Boolean ADefaut,
                    Boolean AForcer);
Boolean AttrTexte(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, String& AValeur, StringView ADefaut,
                  Boolean AForcer);
// Compared with the default on weeks 1 to 52 only.
Boolean AttrDomaine(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, TypeDomaine& AValeur,
                    const TypeDomaine& ADefaut, Boolean AForcer);
// "dd/mm/yyyy"; the time of day is not kept.
Boolean AttrDate(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, TDateTime& AValeur, TDateTime ADefaut,
                 Boolean AForcer);
// Minutes, as "1h00".
Boolean AttrDuree(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, Integer& AValeur, Integer ADefaut,
                  Boolean AForcer);
// Written only when not empty; read absent, the set is emptied.
Boolean AttrEnsemble(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, TypeEnsembleCardinal& AEns);
// Always written; read absent, the array is left alone.
Boolean AttrEnsembles(Boolean AEcrire, StringView ANom, TNoeudXML ANoeud, TEnsemblesCardinal& AEns);

// Strict decimal readers (an optional "-" for the signed one).
Cardinal TexteVersCardinalXML(StringView ANom, StringView ATexte);
Integer TexteVersIntegerXML(StringView ANom, StringView ATexte);
