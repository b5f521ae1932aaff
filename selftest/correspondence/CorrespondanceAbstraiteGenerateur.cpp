#include "selftest/correspondence/CorrespondanceAbstraiteGenerateur.h"

#include "foundation/runtime/Format.h"

#include <filesystem>

namespace {

// The root and its "InfoBase" of a new document.
TNoeudXML CreerDocumentGenCorr(TDocumentXML& ADocument, TGenerateurCorrespondance& AGenerateur, TNoeudXML& AInfoBase)
{
  TNoeudXML racine = ADocument.CreerRacine(AGenerateur.GetNoeudRacine());
  AInfoBase = racine.AjouterEnfant(cNoeudInfoBase);
  return racine;
}

// Reads the document at the stream's position and finds its root and its
// "InfoBase"; a document without them is refused.
TNoeudXML ChargerDocumentGenCorr(TDocumentXML& ADocument, TStream& AFlux, TGenerateurCorrespondance& AGenerateur,
                                 TNoeudXML& AInfoBase)
{
  ADocument.ChargerFlux(AFlux, u"document");
  const String nomRacine = AGenerateur.GetNoeudRacine();
  TNoeudXML racine = ADocument.Racine();
  if (!racine || racine.Nom() != nomRacine)
    throw EErreurXML(Format(RS_CorrRacineAbsente_S, {nomRacine}));
  AInfoBase = racine.Enfant(cNoeudInfoBase);
  if (!AInfoBase)
    throw EErreurXML(String(RS_CorrInfoBaseAbsente));
  return racine;
}

std::string OctetsFluxGenCorr(TStream& AFlux)
{
  std::string octets(static_cast<size_t>(AFlux.Restant()), '\0');
  AFlux.ReadBuffer(octets.data(), static_cast<Int64>(octets.size()));
  return octets;
}

void EcrireOctetsGenCorr(TStream& AFlux, const std::string& AOctets)
{
  AFlux.WriteBuffer(AOctets.data(), static_cast<Int64>(AOctets.size()));
}

// Copies a document through a description: the input's base description
// and containers, written again into a new document.
void RecopierAvecGenCorr(TStream& AFlux, TStream& AFluxSortie, TGenerateurCorrespondance& AGenerateur,
                         Possede<TCorrespondanceBaseXML> ACorrespondance)
{
  TDocumentXML entree;
  TNoeudXML infoEntree;
  TNoeudXML racineEntree = ChargerDocumentGenCorr(entree, AFlux, AGenerateur, infoEntree);
  TDocumentXML sortie;
  TNoeudXML infoSortie;
  TNoeudXML racineSortie = CreerDocumentGenCorr(sortie, AGenerateur, infoSortie);
  Possede<TInfoBaseXML> description = AGenerateur.GenererInfoBase();
  ACorrespondance->SetInfoBase(description.get());
  try
  {
    description->LireXML(infoEntree);
    description->EcrireXML(infoSortie);
    ACorrespondance->LireXML(racineEntree);
    ACorrespondance->EcrireXML(racineSortie);
  }
  catch (...)
  {
    ACorrespondance.reset();
    sortie.EnregistrerFlux(AFluxSortie);
    throw;
  }
  ACorrespondance.reset();
  sortie.EnregistrerFlux(AFluxSortie);
}

} // namespace

Boolean TGenerateurCorrespondance::TestDebug1(StringView, const TypeEnsembleCardinal&)
{
  return true;
}

void DupliquerSelection(StringView AType, const TypeEnsembleCardinal& AListe, TGenerateurCorrespondance& AGenerateur)
{
  Possede<TCorrespondanceBaseXML> c = AGenerateur.GenererParGui(String(RS_CorrSelectionDupliquer));
  if (!c)
    return;
  Possede<TInfoBaseXML> d = AGenerateur.GenererInfoBase();
  d->LireBase(AGenerateur.IBase());
  c->SetInfoBase(d.get());
  c->AjouterElements(AGenerateur.IBase(), AType, AListe.Items());
  c->EcrireBase(AGenerateur.IBase(), u"_");
}

void ExporterXML(StringView AType, const TypeEnsembleCardinal& AListe, TStream& AFlux,
                 TGenerateurCorrespondance& AGenerateur, Boolean AParGui)
{
  Possede<TCorrespondanceBaseXML> c = AParGui ? AGenerateur.GenererParGui(String(RS_CorrSelectionEnregistrer))
                                              : AGenerateur.GenererLectureNormale();
  if (!c)
    return;
  TDocumentXML document;
  TNoeudXML info;
  TNoeudXML racine = CreerDocumentGenCorr(document, AGenerateur, info);
  Possede<TInfoBaseXML> d = AGenerateur.GenererInfoBase();
  c->SetInfoBase(d.get());
  try
  {
    d->LireBase(AGenerateur.IBase());
    d->EcrireXML(info);
    c->AjouterElements(AGenerateur.IBase(), AType, AListe.Items());
    c->EcrireXML(racine);
  }
  catch (...)
  {
    c.reset();
    document.EnregistrerFlux(AFlux);
    throw;
  }
  c.reset();
  document.EnregistrerFlux(AFlux);
}

Boolean CreerBaseDepuisXML(TStream& AFlux, const String& AFichier, TGenerateurCorrespondance& AGenerateur,
                           TypeEcritureBaseXML* AEcriture)
{
  Possede<TInfoBaseXML> d = AGenerateur.GenererInfoBase();
  TDocumentXML document;
  TNoeudXML info;
  TNoeudXML racine = ChargerDocumentGenCorr(document, AFlux, AGenerateur, info);
  Possede<TCorrespondanceBaseXML> c = AGenerateur.GenererLectureNormale();
  c->SetInfoBase(d.get());
  d->LireXML(info);
  // The whole document is read, and refused if it must be, before the base
  // is created.
  c->LireXML(racine);
  if (!d->CreerBase(AGenerateur.IBase(), AFichier))
    return false;
  c->EcrireBase(AGenerateur.IBase(), u"");
  // The writing was rolled back: the failure is the caller's to report,
  // never a base taken for complete.
  if (c->HasException())
  {
    const TExceptionInfoBase e = c->GetException();
    throw EConteneurBase(c->MessageException(), e.FType, e.FNum, e.FEns);
  }
  if (AEcriture)
  {
    AEcriture->Correspondance = std::move(c);
    AEcriture->Info = std::move(d);
  }
  return true;
}

Boolean ReduireEchecXML(TStream& AFlux, const String& AFichier, TStream& AFluxSortie,
                        TGenerateurCorrespondance& AGenerateur, Boolean AAleatoire)
{
  Possede<TInfoBaseXML> d = AGenerateur.GenererInfoBase();
  TDocumentXML entree;
  TNoeudXML infoEntree;
  TNoeudXML racineEntree = ChargerDocumentGenCorr(entree, AFlux, AGenerateur, infoEntree);
  Possede<TCorrespondanceBaseXML> c = AGenerateur.GenererLectureNormale();
  c->SetInfoBase(d.get());
  TDocumentXML sortie;
  TNoeudXML infoSortie;
  TNoeudXML racineSortie = CreerDocumentGenCorr(sortie, AGenerateur, infoSortie);
  d->LireXML(infoEntree);
  c->LireXML(racineEntree);
  if (!d->CreerBase(AGenerateur.IBase(), AFichier))
    return false;
  c->EcrireBase(AGenerateur.IBase(), u"");
  if (!c->HasException())
    return false;
  d->EcrireXML(infoSortie);
  c->EcrireEchecXML(racineSortie, AAleatoire);
  sortie.EnregistrerFlux(AFluxSortie);
  return true;
}

Boolean MinimiserEchecXML(TStream& AFlux, const String& AFichier, TStream& AFluxSortie, Integer ANbPasses,
                          TGenerateurCorrespondance& AGenerateur)
{
  AFlux.SetPosition(0);
  std::string a = OctetsFluxGenCorr(AFlux);
  // The last input known to fail.
  std::string b = a;
  const std::filesystem::path fichier(ChaineVersUtf8(AFichier));
  for (Integer passe = 1; passe <= ANbPasses; ++passe)
  {
    std::error_code erreur;
    if (!AFichier.empty() && std::filesystem::exists(fichier, erreur))
      std::filesystem::remove(fichier, erreur);
    TMemoryStream entree;
    EcrireOctetsGenCorr(entree, a);
    entree.SetPosition(0);
    TMemoryStream sortie;
    Boolean echoue = false;
    try
    {
      echoue = ReduireEchecXML(entree, AFichier, sortie, AGenerateur, passe != ANbPasses);
    }
    catch (...)
    {
      AGenerateur.FermerBase();
      throw;
    }
    if (echoue)
    {
      b = a;
      sortie.SetPosition(0);
      a = OctetsFluxGenCorr(sortie);
    }
    else
      a = b;
    AGenerateur.FermerBase();
  }
  EcrireOctetsGenCorr(AFluxSortie, b);
  return true;
}

Boolean ComparerXMLEtBase(TStream& AFlux, const String& AFichier, TGenerateurCorrespondance& AGenerateur,
                          TDynErreurAbs& AErreurs)
{
  AErreurs.clear();
  Possede<TCorrespondanceBaseXML> g = AGenerateur.GenererParGui(String(RS_CorrSelectionComparer));
  if (!g)
    return true;
  Possede<TInfoBaseXML> dg = AGenerateur.GenererInfoBase();
  g->SetInfoBase(dg.get());
  Possede<TCorrespondanceBaseXML> w = AGenerateur.GenererEcritureNormale();
  Possede<TInfoBaseXML> dw = AGenerateur.GenererInfoBase();
  w->SetInfoBase(dw.get());
  Boolean resultat = true;
  TDocumentXML document;
  TNoeudXML info;
  TNoeudXML racine = ChargerDocumentGenCorr(document, AFlux, AGenerateur, info);
  dw->LireXML(info);
  w->LireXML(racine);
  if (dw->CreerBase(AGenerateur.IBase(), AFichier))
  {
    w->EcrireBase(AGenerateur.IBase(), u"");
    dg->LireBase(AGenerateur.IBase());
    if (!dg->ComparerParametres(dw.get()))
      resultat = false;
    TDynErreurAbs e = g->ComparerCorrespondance(w.get(), AGenerateur.IBase());
    if (!e.empty())
    {
      resultat = false;
      AErreurs = std::move(e);
    }
  }
  // g refers to w: g goes first.
  g.reset();
  return resultat;
}

void ImporterXMLDansBase(TStream& AFlux, TGenerateurCorrespondance& AGenerateur)
{
  TDocumentXML document;
  TNoeudXML info;
  TNoeudXML racine = ChargerDocumentGenCorr(document, AFlux, AGenerateur, info);
  Possede<TInfoBaseXML> d = AGenerateur.GenererInfoBase();
  Possede<TCorrespondanceBaseXML> c = AGenerateur.GenererEcritureNormale();
  c->SetInfoBase(d.get());
  // The open base's description, not the document's.
  d->LireBase(AGenerateur.IBase());
  c->LireXML(racine);
  c->EcrireBase(AGenerateur.IBase(), u"_");
}

void RecopierXML(TStream& AFlux, TStream& AFluxSortie, TGenerateurCorrespondance& AGenerateur)
{
  RecopierAvecGenCorr(AFlux, AFluxSortie, AGenerateur, AGenerateur.GenererEcritureNormale());
}

void AnonymiserXML(TStream& AFlux, TStream& AFluxSortie, TGenerateurCorrespondance& AGenerateur)
{
  RecopierAvecGenCorr(AFlux, AFluxSortie, AGenerateur, AGenerateur.GenererXMLAnonyme());
}

Boolean ExporterCoursDeBase(const String& AFichier, TStream& AFlux, TGenerateurCorrespondance& AGenerateur)
{
  if (!AGenerateur.OuvrirBase(AFichier))
    return false;
  try
  {
    ExporterXML(u"Cours", AGenerateur.ListeRessources(u"Cours"), AFlux, AGenerateur, false);
  }
  catch (...)
  {
    AGenerateur.FermerBase();
    throw;
  }
  AGenerateur.FermerBase();
  return true;
}
