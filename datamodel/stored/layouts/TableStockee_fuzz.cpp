// Arbitrary bytes read as a table section through a stored layout (every
// stored kind and rule, with and without article canaries). Whatever the
// input, the read answers or raises the program's exceptions; it never
// crashes, reads out of bounds or allocates without bound. Read from
// blocks or through the formatter, it gives the same outcome. A section
// read whole is written again with the current layout and reads back to
// the same articles.
//
// The first byte chooses the canaries; the rest is the section.
#include "datamodel/stored/layouts/DispositionEssai_test.h"
#include "foundation/containers/ModulesConteneurs.h"
#include "foundation/runtime/ModuleFondation.h"
#include "foundation/serialisation/ModulesSerialisation.h"
#include "invocation/basefile/ModulesFichiersBase.h"
#include "invocation/formats/BinaryFormatter.h"
#include "invocation/results/ModulesResultats.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void VerifierTableStockee(bool ACondition, const char* AQuoi)
{
  if (!ACondition)
  {
    std::fprintf(stderr, "Lecture de table stockée en faute : %s\n", AQuoi);
    std::abort();
  }
}

bool InitialiserTableStockee()
{
  for (auto liste :
       {ModulesExecution(), ModulesSerialisation(), ModulesConteneurs(), ModulesResultats(), ModulesFichiersBase()})
    InitialiserModules(liste);
  return true;
}

// The targets 1 and 2, the reserved one being 2.
void RemplirCiblesFuzz(TBaseDispositionEssai& ABase)
{
  for (Cardinal ident : {1u, 2u})
  {
    TypeCibleEssaiStockee c;
    c.Ident = ident;
    const Cardinal n = ABase.Cibles->AjouterArticle(&c);
    ABase.Cibles->DefinirDernierIdent(ident);
    ABase.Cibles->Reserve = n;
  }
}

// Reads AOctets; false when the read raised.
bool LireSectionFuzz(TNetXi& ANetXi, const Byte* AOctets, std::size_t ATaille)
{
  TMemoryStream flux;
  if (ATaille > 0)
    flux.Write(AOctets, static_cast<Int64>(ATaille));
  flux.SetPosition(0);
  Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
  try
  {
    ANetXi.Deserialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
  }
  catch (const EExceptionDeserializationNetDonnee&)
  {
    // Article errors: the section was read whole.
  }
  catch (const Exception&)
  {
    return false;
  }
  return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
  static const bool initialise = InitialiserTableStockee();
  (void)initialise;
  if (taille < 1)
    return 0;
  const Boolean canaris = (donnees[0] & 1) == 0;

  Possede<TBaseDispositionEssai> lue = CreerPossede<TBaseDispositionEssai>();
  RemplirCiblesFuzz(*lue);
  Possede<TNetTableStockee> lecture = CreerPossede<TNetTableStockee>(
    DispositionToutGenreEssai(), nullptr, std::vector<Byte>{}, String(u"ARTICLES"), lue->Articles, lue.get(), canaris);
  const bool lu = LireSectionFuzz(*lecture, donnees + 1, taille - 1);
  // Read again article by article through the formatter instead of from
  // blocks: the same outcome, the same articles.
  Possede<TBaseDispositionEssai> parFormateur = CreerPossede<TBaseDispositionEssai>();
  RemplirCiblesFuzz(*parFormateur);
  Possede<TNetTableStockee> lectureFormateur = CreerPossede<TNetTableStockee>(
    DispositionToutGenreEssai(), nullptr, std::vector<Byte>{}, String(u"ARTICLES"), parFormateur->Articles,
    parFormateur.get(), canaris);
  lectureFormateur->DefinirLectureDirecte(false);
  VerifierTableStockee(LireSectionFuzz(*lectureFormateur, donnees + 1, taille - 1) == lu &&
                         parFormateur->Articles->NbArticles() == lue->Articles->NbArticles(),
                       "la lecture par blocs diffère de celle par le formateur");
  if (!lu)
    return 0;

  // Written again (always in the current form, with canaries) and read
  // back: the same articles.
  TMemoryStream flux;
  {
    Possede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(&flux, false);
    try
    {
      lecture->Serialiser(Intf<IFormatter>(static_cast<IFormatter*>(f.get())), &TFSComplet::InfoFormat);
    }
    catch (const EExceptionSerializationNetDonnee&)
    {
      // References that no longer resolve are written as 0 and reported.
    }
  }
  Possede<TBaseDispositionEssai> relue = CreerPossede<TBaseDispositionEssai>();
  RemplirCiblesFuzz(*relue);
  Possede<TNetTableStockee> relecture = CreerPossede<TNetTableStockee>(
    DispositionToutGenreEssai(), nullptr, std::vector<Byte>{}, String(u"ARTICLES"), relue->Articles, relue.get(), true);
  VerifierTableStockee(LireSectionFuzz(*relecture, flux.Memory(), static_cast<std::size_t>(flux.GetSize())),
                       "une section écrite ne se relit pas");
  VerifierTableStockee(relue->Articles->NbArticles() == lue->Articles->NbArticles(),
                       "une section relue n'a pas les mêmes articles");
  for (Cardinal n : lue->Articles->Numeros())
  {
    TypeToutGenreEssai a;
    lue->Articles->LireArticle(n, a);
    const Cardinal m = relue->Articles->NumeroDepuisIdent(a.Ident);
    VerifierTableStockee(m != 0, "un article relu manque");
    TypeToutGenreEssai b;
    relue->Articles->LireArticle(m, b);
    VerifierTableStockee(a.Nom == b.Nom && a.Libelle == b.Libelle && a.Grand == b.Grand && a.Genre == b.Genre &&
                           a.NumeroCible == b.NumeroCible,
                         "un article relu diffère");
  }
  return 0;
}
