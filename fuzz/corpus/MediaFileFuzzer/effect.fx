// A
string s = "b"; /* c */ technique One { pass P {} }
