// A school base made from a document of the abstract description, kept in
// a base file: created with its protected rows, filled through the
// services' stand-in in one transaction, saved, and opened again. Placing
// courses needs the placement engine: a document's placements are left
// out (the base would refuse them), everything else is written.
#pragma once

#include "datamodel/schoolbase/BaseXiFen.h"
#include "datamodel/stored/schoolbase/NetBaseFen.h"
#include "foundation/runtime/ChaineRessource.h"
#include "foundation/runtime/Objet.h"
#include "selftest/correspondence/CorrespondanceAbstraiteGenerateur.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"
#include "services/fixture/ServicesFixtureFen.h"

#include <string>

XI_DECLARER_RS(RS_EcoleBaseFichier_S_S, u"Base \"%0:s\" : %1:s");
XI_DECLARER_RS(RS_EcoleDocumentRefuse_S_D_S, u"Document refusé (%0:s %1:d) : %2:s");
XI_DECLARER_RS(RS_EcoleDescriptionRefusee, u"La description de la base ne permet pas de la créer");

// The registrations that reading and writing base files need, once per
// program (calling again does no harm).
void InitialiserBasesEcole();

// The version the school's files are written with.
const TypeVersion& VersionBasesEcole();

// What a school base is made of from a document: every kind of content
// but the placements and the anonymised teachers.
TypeParametresXML ParametresBaseEcole();

class TInstanciateurNetBaseFenLocal;

class TBaseEcole
{
public:
  TBaseEcole();
  ~TBaseEcole();
  TBaseEcole(const TBaseEcole&) = delete;
  TBaseEcole& operator=(const TBaseEcole&) = delete;

  // A new base file AFichier, then the document (UTF-8) written into the
  // base and saved; answers how many of the document's placements were
  // left out. A refused document (malformed, inconsistent, or that the
  // base cannot hold) raises with its container and reason, and leaves the
  // file as created: a base without the school.
  Cardinal CreerDepuisXML(const std::string& ADocument, const String& AFichier);
  // Opens a base file written before.
  void Ouvrir(const String& AFichier);
  void Enregistrer();
  // Closes the file (its lock released); what wrote the base stays.
  void Fermer();

  TBaseXiFen& Base() const { return *FBase; }
  TAccesBaseXiFen& Acces() { return FAcces; }
  // What wrote the base in CreerDepuisXML (empty for a base opened): the
  // base, or another made from the same document, compares with it.
  const TypeEcritureBaseXML& Ecriture() const { return FEcriture; }

private:
  Intf<TInstanciateurNetBaseFenLocal> FInstanciateur;
  Possede<TBaseXiFen> FBase;
  Possede<TNetBaseFen> FNetBase;
  TServicesFixtureFen FServices;
  TAccesBaseXiFen FAcces;
  // Last: it refers to the base access.
  TypeEcritureBaseXML FEcriture;
};

// The counts of what a school base holds, one line each ("classes : 30"),
// the protected rows every base has (unnamed room, empty subject ...) left
// out.
std::string BilanBaseEcole(TBaseXiFen& ABase);
