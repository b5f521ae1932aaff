#include "datamodel/stored/parameters/NetFichierParametresFenmor.h"

#include "datamodel/parameters/ParametresPropriete.h"
#include "datamodel/stored/parameters/LectureParametresBaseORVOAvantFenmor.h"
#include "invocation/results/NetResultat.h"

namespace {
[[noreturn]] void LeverLectureSection(const String& AMessage)
{
  throw EExceptionLectureFichier(Intf<IResultat>(Intf<IErreur>(Creer<TErreur>(AMessage))));
}
} // namespace

TNetFichierParametresFenmor::TNetFichierParametresFenmor(TNetDonneeParametresBaseFen* AParametres)
  : FParametres(AParametres)
{
}

TNetFichierParametresFenmor::~TNetFichierParametresFenmor() = default;

const std::vector<String>& TNetFichierParametresFenmor::OrdreCourant()
{
  static const std::vector<String> ordre{u"PROP", u"GRL",  u"ANNEE", u"LIBL", u"PCF",  u"MON",  u"PTA",
                                         u"PID",  u"CTCT", u"IMP",   u"SIT",  u"CALC", u"PGEP", u"PRV",
                                         u"RESS", u"STAT", u"ABS",   u"NOT",  u"BRE",  u"EXP"};
  return ordre;
}

const std::vector<String>& TNetFichierParametresFenmor::OrdreAvant20()
{
  static const std::vector<String> ordre{u"PROP", u"GRL", u"ANNEE", u"SIT",  u"PRV", u"CTCT", u"PTA",
                                         u"PGEP", u"PCF", u"STAT",  u"CALC", u"PID", u"LIBL", u"RESS"};
  return ordre;
}

void TNetFichierParametresFenmor::LireParametres(IFormatterTypesSimples& F, const TypeVersion& AVersionLue,
                                                 const TypeVersion& AVersionProgramme)
{
  const Integer nombres = FParametres->SerialiseurEditionEnseignant() ? 2 : 3;
  if (TypeVersion::Comparer(TypeVersion(AVersionLue, nombres), TypeVersion(AVersionProgramme, nombres)) > 0)
  {
    auto exception = EExceptionAbandonLectureVersionUlterieure(AVersionLue, {}, false, false, {});
    exception.DeterminerMessageEtTitreSelonCause();
    throw exception;
  }
  FParametres->Contexte().VersionBase = AVersionLue;
  if (TParametresPropriete* propriete = FParametres->Blocs().Propriete)
    propriete->AffecterVersionStockee(AVersionLue);
  try
  {
    LireBlocsParametres(F);
  }
  catch (const EExceptionAbandonLecture&)
  {
    throw;
  }
  catch (const Exception& e)
  {
    LeverLectureSection(String(RS_ErreurLectureParametresBase) + u": " + e.Message());
  }
}

void TNetFichierParametresFenmor::LireBlocs(IFormatterTypesSimples& F, const std::vector<String>& AOrdre)
{
  for (const String& tag : AOrdre)
    if (TNetParametresBase* serialiseur = FParametres->Serialiseur(tag))
      serialiseur->Lire(F);
}

void TNetFichierParametresFenmor::LireBlocsCourants(IFormatterTypesSimples& F)
{
  LireBlocs(F, OrdreCourant());
  if (TNetParametresBase* edition = FParametres->SerialiseurEditionEnseignant())
    edition->Lire(F);
}

void TNetFichierParametresFenmor::LireBlocsParametres(IFormatterTypesSimples& F)
{
  LireBlocsCourants(F);
}

void TNetFichierParametresFenmor::EcrireParametres(IFormatterTypesSimples& F)
{
  for (const String& tag : OrdreCourant())
    if (TNetParametresBase* serialiseur = FParametres->Serialiseur(tag))
      serialiseur->Ecrire(F);
  if (TNetParametresBase* edition = FParametres->SerialiseurEditionEnseignant())
    edition->Ecrire(F);
}

void TNetFichierParametresORVO::LireBlocsParametres(IFormatterTypesSimples& F)
{
  const TypeVersion& version = Parametres()->Contexte().VersionBase;
  if (TypeVersion::Comparer(version, TypeVersion{16}) < 0)
  {
    if (!TLectureParametresBaseORVOAvantFenmor::Lire(F, *Parametres()))
      LeverLectureSection(RS_ErreurLectureParametres);
  }
  else if (TypeVersion::Comparer(version, TypeVersion{20}) < 0)
    LireBlocs(F, OrdreAvant20());
  else
    LireBlocsCourants(F);
}
