<?xml version="1.0" encoding="UTF-8"?>
<!-- The validation report with an explanation of every finding. The binding
     class reads the explanation of a code from the xsl:if whose test is
     @errore='code'. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8"/>

  <xsl:template match="/">
    <html>
      <head><title>Esito della validazione</title></head>
      <body>
        <h2>Esito della validazione</h2>
        <xsl:apply-templates select="*/modulo"/>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="modulo">
    <xsl:if test=".//campo[@valido='0' or @valido='2']">
      <h3>Modulo <xsl:value-of select="@id"/></h3>
      <xsl:apply-templates select="riquadro"/>
    </xsl:if>
  </xsl:template>

  <xsl:template match="riquadro">
    <xsl:if test=".//campo[@valido='0' or @valido='2']">
      <h4>Riquadro <xsl:value-of select="@y"/></h4>
      <ul>
        <xsl:apply-templates select=".//campo[@valido='0' or @valido='2']"/>
      </ul>
    </xsl:if>
  </xsl:template>

  <xsl:template match="campo">
    <li>
      <b><xsl:value-of select="@nome"/></b>
      <xsl:if test="@valido='2'"> (avvertimento)</xsl:if>
      <xsl:text>: </xsl:text>
      <xsl:call-template name="spiegazione"/>
    </li>
  </xsl:template>

  <xsl:template name="spiegazione">
    <xsl:if test="@errore='O'">Dato obbligatorio</xsl:if>
    <xsl:if test="@errore='A'">Scelta in un'alternativa obbligatoria</xsl:if>
    <xsl:if test="@errore='M'">Scelta multipla obbligatoria</xsl:if>
    <xsl:if test="@errore='V'">Dato vietato</xsl:if>
    <xsl:if test="@errore='C'">Campo dipendente dal valore di '<xsl:value-of select="@dipendenza"/>'</xsl:if>
    <xsl:if test="@errore='VE' or @errore='P5'"><xsl:value-of select="@dipendenza"/></xsl:if>
    <xsl:if test="@errore='P3'">Il valore inserito non è presente tra quelli della tabella di riferimento.</xsl:if>
    <xsl:if test="@errore='P6'">Il dato contiene un carattere non ammesso.</xsl:if>
    <xsl:if test="@errore='P7'">Il codice inserito non è formalmente valido.</xsl:if>
    <xsl:if test="@errore='P8'">Il valore non rispetta il confronto previsto con altri dati della pratica.</xsl:if>
    <xsl:if test="@errore='P9'">Il valore deve comparire una sola volta nella pratica.</xsl:if>
    <xsl:if test="@errore='P12'">Il valore non è tra quelli ammessi.</xsl:if>
    <xsl:if test="@errore='P6' or @errore='P7' or @errore='P8' or @errore='P12'">
      <xsl:text> </xsl:text><xsl:value-of select="@dipendenza"/>
    </xsl:if>
  </xsl:template>
</xsl:stylesheet>
